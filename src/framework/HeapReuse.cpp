#include "framework/HeapReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // glibc's own ceiling for the threshold on 64-bit systems, which its adaptation also reaches;
    // freed memory up to twice that stays at the top of the heap.
    constexpr int kLargestFromHeap = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestFromHeap);
#endif
}
