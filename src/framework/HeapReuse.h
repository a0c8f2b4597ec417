#pragma once
// How the C library's allocator treats the large blocks a window takes (its backing store, the
// skin's fitted pictures, a set's row table).

// Large blocks come from the heap and stay there once freed, so the next window opened reuses
// them. Without it, glibc maps each one afresh and adapts only after several windows have come
// and gone: the first few openings of a session each pay for zeroed pages (tens of
// milliseconds). Call before anything is allocated in earnest; does nothing elsewhere.
void KeepFreedMemoryForReuse();
