#pragma once
// The GStreamer source element behind GatedFile's URLs: reads a FileFeed at the places the
// pipeline asks for, on its streaming thread, once the program has let the feed be read.

namespace media {

// Makes the element known to GStreamer for the program's scheme, once per run; false when
// GStreamer refuses it.
bool RegisterGatedFileSource();

}  // namespace media
