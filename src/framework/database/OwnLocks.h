#pragma once
// SQLite's locks on the program's files, held so that no close elsewhere in the process drops
// them. A POSIX lock belongs to the process: closing any descriptor of a file, one a file dialog
// opened to name its type included, drops every lock the process holds on it. Under SQLite's unix
// layer the locks are taken instead as open file description locks (which other programs' POSIX
// locks meet as they meet each other) on one description per file that this layer keeps: SQLite
// counts its locks per file across the connections of the process, and may take a lock through
// one connection's descriptor and let it go through another's, so they all go on that one. It is
// closed when SQLite closes the last descriptor it locked that file through.

namespace ownlocks {

// Puts the layer in place under SQLite's unix files, once; false where it cannot be (SQLite's
// own locks stay then). Before any SQLite file of the process is open: a lock taken before would
// be SQLite's POSIX lock still.
bool Install();

}  // namespace ownlocks
