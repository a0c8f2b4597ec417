#pragma once
// The pictures of the application bundle, one accessor each. An accessor reads its file from
// the bundle's Resources folder (Platform::ResourcesFolder) on first use and hands out the same picture for the rest of
// the run; a missing or unreadable file gives no picture, silently, and is looked for again
// on the next call.

#include "framework/Picture.h"

// accessor name, file name in Resources
#define QV_BUNDLE_PICTURES(X)                                                     \
    X(AboutQRVL2, "About-QRVL21")                                                 \
    X(Apple2, "Apple2")                                                           \
    X(Apple2c, "Apple2c.jpg")                                                     \
    X(back1, "back1.jpg")                                                         \
    X(beach1, "beach1.jpg")                                                       \
    X(beach1C, "beach1C.jpg")                                                     \
    X(Beach22, "Beach22.jpg")                                                     \
    X(Beach22c, "Beach22c.jpg")                                                   \
    X(Beach3, "Beach3.jpg")                                                       \
    X(Beach3c, "Beach3c.jpg")                                                     \
    X(Beach4, "Beach4.jpg")                                                       \
    X(Beach4c, "Beach4c.jpg")                                                     \
    X(Beach5, "Beach5.jpg")                                                       \
    X(Beach5c, "Beach5c.jpg")                                                     \
    X(bluec, "bluec.jpg")                                                         \
    X(Bluff, "Bluff.jpg")                                                         \
    X(Bluff_med, "Bluff_med.jpg")                                                 \
    X(Bluffc, "Bluffc.jpg")                                                       \
    X(breakers, "breakers")                                                       \
    X(BreakersC, "BreakersC")                                                     \
    X(Cherry, "Cherry.jpg")                                                       \
    X(Cherryc, "Cherryc.jpg")                                                     \
    X(Covemark11, "Covemark11.jpg")                                               \
    X(Covemark13, "Covemark13.jpg")                                               \
    X(CovemarkNite, "CovemarkNite.jpg")                                           \
    X(CovemarkNitec, "CovemarkNitec.jpg")                                         \
    X(Dune2, "Dune2.jpg")                                                         \
    X(Dune3, "Dune3.jpg")                                                         \
    X(Dune3c, "Dune3c.jpg")                                                       \
    X(Fire, "Fire.jpg")                                                           \
    X(FireC, "FireC")                                                             \
    X(Gray, "Gray.jpg")                                                           \
    X(Grayc, "Grayc.jpg")                                                         \
    X(lighthouseTerms2, "lighthouseTerms2.jpg")                                   \
    X(Pellmoor, "Pellmoor.jpg")                                                   \
    X(Plasma, "Plasma.jpg")                                                       \
    X(Plasmac, "Plasmac.jpg")                                                     \
    X(QRVL2Splash, "QRVL2-Splash1.jpg")                                           \
    X(radOff, "radOff.jpg")                                                       \
    X(radOn, "radOn.jpg")                                                         \
    X(sunset, "sunset")                                                           \
    X(sunsetc, "sunsetc.jpg")                                                     \
    X(Terminology, "Terminology.jpg")                                             \
    X(vocabulary, "vocabulary.jpg")                                               \
    X(White, "White.jpg")                                                         \
    X(Whitec, "Whitec.jpg")

namespace bundle {

#define QV_DECLARE_PICTURE(name, file) PicturePtr _x_##name();
QV_BUNDLE_PICTURES(QV_DECLARE_PICTURE)
#undef QV_DECLARE_PICTURE

// What every accessor does with the picture it keeps: the kept one, or else the file read
// from Resources now (kept when found).
PicturePtr LoadPicture(PicturePtr& slot, const char* fileName);

}  // namespace bundle
