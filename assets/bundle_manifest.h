#pragma once

// Every file the build lays into the bundle beside the program. The generator draws and
// writes what this table lists, and the asset tests check the bundle against the same
// table, so a file name is written down in this one place only.
//
// Plain data without Qt, so that any target can include it.

#include <cstddef>
#include <cstring>

namespace bundle {

// Folders under the bundle root.
inline constexpr const char* kResourcesFolder = "Resources";   // read by the picture accessors
inline constexpr const char* kPicturesFolder = "Pictures";     // question pictures, skill sheets
inline constexpr const char* kVideoFolder = "Video";           // question movies; shipped empty
inline constexpr const char* kDictionaryFolder = "base dictionary";
inline constexpr const char* kDictionaryBaseName = "MagicSpeller SCOWL-6 base dict";  // + ".aff" / ".dic"

// The splash chime, in the bundle root.
inline constexpr const char* kSplashSound = "splash1.aif";
inline constexpr int kSplashSoundRate = 44100;
inline constexpr int kSplashSoundMilliseconds = 1500;

enum class Folder { Resources, Pictures };

// What a picture shows; the generator has one painter per kind.
enum class Art {
    SkinWindow,   // a skin's window picture; theme = skin name
    SkinCanvas,   // a skin's question-canvas picture; theme = skin name
    Splash,
    About,
    RadioOn,
    RadioOff,
    Lighthouse,   // the glossary and review-notes picture panel
    Banner,       // title art; theme = the words shown
    VideoCover,   // the skill-sheet window's fixed picture
    SkillSheet,   // theme = the skill's row text
    Figure,       // a question picture; theme = figure key
};

struct Picture {
    const char* accessor;  // picture accessor that reads it, or "" for files read by path
    Folder folder;
    const char* fileName;  // exactly as the program asks for it; no extension means PNG
    int width;
    int height;
    Art art;
    const char* theme;
};

// Sizes follow where each picture is shown: hub 1280 x 778, main window 1277 x 765, its
// question canvas 808 x 542; windows stretch their skin picture, so the larger hub size
// serves pictures used by both.
inline constexpr Picture kPictures[] = {
    // Skin window pictures.
    {"_x_Apple2", Folder::Resources, "Apple2", 1280, 778, Art::SkinWindow, "Apple"},
    {"_x_beach1", Folder::Resources, "beach1.jpg", 1280, 778, Art::SkinWindow, "Beach 1"},
    {"_x_Beach22", Folder::Resources, "Beach22.jpg", 1280, 778, Art::SkinWindow, "Beach 2"},
    {"_x_Beach3", Folder::Resources, "Beach3.jpg", 1280, 778, Art::SkinWindow, "Beach 3"},
    {"_x_Beach4", Folder::Resources, "Beach4.jpg", 1280, 778, Art::SkinWindow, "Beach 4"},
    {"_x_Beach5", Folder::Resources, "Beach5.jpg", 1280, 778, Art::SkinWindow, "Beach 5"},
    {"_x_back1", Folder::Resources, "back1.jpg", 1280, 778, Art::SkinWindow, "Blue Linin"},
    {"_x_Bluff", Folder::Resources, "Bluff.jpg", 1280, 778, Art::SkinWindow, "Bluff"},
    {"_x_breakers", Folder::Resources, "breakers", 1280, 778, Art::SkinWindow, "Breakers"},
    {"_x_Covemark11", Folder::Resources, "Covemark11.jpg", 1280, 778, Art::SkinWindow, "Covemark 1"},
    {"_x_Covemark13", Folder::Resources, "Covemark13.jpg", 1277, 765, Art::SkinWindow, "Covemark 1"},
    {"_x_CovemarkNite", Folder::Resources, "CovemarkNite.jpg", 1280, 778, Art::SkinWindow, "Covemark 2"},
    {"_x_Dune2", Folder::Resources, "Dune2.jpg", 1280, 778, Art::SkinWindow, "Dune"},
    {"_x_Dune3", Folder::Resources, "Dune3.jpg", 1277, 765, Art::SkinWindow, "Dune"},
    {"_x_Fire", Folder::Resources, "Fire.jpg", 1280, 778, Art::SkinWindow, "Fire"},
    {"_x_Gray", Folder::Resources, "Gray.jpg", 1280, 778, Art::SkinWindow, "Gray"},
    {"_x_Plasma", Folder::Resources, "Plasma.jpg", 1280, 778, Art::SkinWindow, "Plasma"},
    {"_x_sunset", Folder::Resources, "sunset", 1280, 778, Art::SkinWindow, "Sunset"},
    {"_x_Cherry", Folder::Resources, "Cherry.jpg", 1280, 778, Art::SkinWindow, "Tolbeck Cherry"},
    {"_x_White", Folder::Resources, "White.jpg", 1280, 778, Art::SkinWindow, "White"},
    // The teaching-text editor's fixed backdrop: the Bluff scene at that window's size.
    {"_x_Bluff_med", Folder::Resources, "Bluff_med.jpg", 700, 470, Art::SkinWindow, "Bluff"},

    // Skin canvas pictures, behind the main window's question area.
    {"_x_Apple2c", Folder::Resources, "Apple2c.jpg", 808, 542, Art::SkinCanvas, "Apple"},
    {"_x_beach1C", Folder::Resources, "beach1C.jpg", 808, 542, Art::SkinCanvas, "Beach 1"},
    {"_x_Beach22c", Folder::Resources, "Beach22c.jpg", 808, 542, Art::SkinCanvas, "Beach 2"},
    {"_x_Beach3c", Folder::Resources, "Beach3c.jpg", 808, 542, Art::SkinCanvas, "Beach 3"},
    {"_x_Beach4c", Folder::Resources, "Beach4c.jpg", 808, 542, Art::SkinCanvas, "Beach 4"},
    {"_x_Beach5c", Folder::Resources, "Beach5c.jpg", 808, 542, Art::SkinCanvas, "Beach 5"},
    {"_x_bluec", Folder::Resources, "bluec.jpg", 808, 542, Art::SkinCanvas, "Blue Linin"},
    {"_x_Bluffc", Folder::Resources, "Bluffc.jpg", 808, 542, Art::SkinCanvas, "Bluff"},
    {"_x_BreakersC", Folder::Resources, "BreakersC", 808, 542, Art::SkinCanvas, "Breakers"},
    {"_x_CovemarkNitec", Folder::Resources, "CovemarkNitec.jpg", 808, 542, Art::SkinCanvas, "Covemark 2"},
    {"_x_Dune3c", Folder::Resources, "Dune3c.jpg", 808, 542, Art::SkinCanvas, "Dune"},
    {"_x_FireC", Folder::Resources, "FireC", 808, 542, Art::SkinCanvas, "Fire"},
    {"_x_Grayc", Folder::Resources, "Grayc.jpg", 808, 542, Art::SkinCanvas, "Gray"},
    {"_x_Plasmac", Folder::Resources, "Plasmac.jpg", 808, 542, Art::SkinCanvas, "Plasma"},
    {"_x_sunsetc", Folder::Resources, "sunsetc.jpg", 808, 542, Art::SkinCanvas, "Sunset"},
    {"_x_Cherryc", Folder::Resources, "Cherryc.jpg", 808, 542, Art::SkinCanvas, "Tolbeck Cherry"},
    {"_x_Whitec", Folder::Resources, "Whitec.jpg", 808, 542, Art::SkinCanvas, "White"},  // also "Covemark 1"

    // Window and panel pictures.
    {"_x_QRVL2Splash", Folder::Resources, "QRVL2-Splash1.jpg", 848, 574, Art::Splash, ""},
    {"_x_AboutQRVL2", Folder::Resources, "About-QRVL21", 367, 256, Art::About, ""},
    {"_x_radOn", Folder::Resources, "radOn.jpg", 22, 21, Art::RadioOn, ""},
    {"_x_radOff", Folder::Resources, "radOff.jpg", 22, 21, Art::RadioOff, ""},
    {"_x_lighthouseTerms2", Folder::Resources, "lighthouseTerms2.jpg", 241, 430, Art::Lighthouse, ""},
    {"_x_Terminology", Folder::Resources, "Terminology.jpg", 271, 83, Art::Banner, "Terminology"},
    {"_x_vocabulary", Folder::Resources, "vocabulary.jpg", 173, 54, Art::Banner, "Vocabulary"},
    {"_x_Pellmoor", Folder::Resources, "Pellmoor.jpg", 225, 351, Art::VideoCover, ""},

    // Skill sheets, shown at 400 x 500 (the same proportions) and printed at 0.6 x 7/12,
    // which puts 960 x 1200 on 576 x 700 points: one Letter page.
    {"", Folder::Pictures, "Med.jpg", 960, 1200, Art::SkillSheet, "Patient Assessment/Management - Medical"},
    {"", Folder::Pictures, "Tra.jpg", 960, 1200, Art::SkillSheet, "Patient Assessment/Management - Trauma"},
    {"", Folder::Pictures, "Card.jpg", 960, 1200, Art::SkillSheet, "Cardiac Arrest Management/AED"},
    {"", Folder::Pictures, "Bag.jpg", 960, 1200, Art::SkillSheet, "Bag Valve Mask - Apneac Patient"},
    {"", Folder::Pictures, "Board.jpg", 960, 1200, Art::SkillSheet, "Spinal Immobilzation - Supine Patient"},
    {"", Folder::Pictures, "KED.jpg", 960, 1200, Art::SkillSheet, "Spinal Immobilzation - Seated Patient"},
    {"", Folder::Pictures, "LongBone.jpg", 960, 1200, Art::SkillSheet, "Immobilization Skills - Long Bone Injury"},
    {"", Folder::Pictures, "JointInjury.jpg", 960, 1200, Art::SkillSheet, "Immobilization Skills - Joint Injury"},
    {"", Folder::Pictures, "Traction.jpg", 960, 1200, Art::SkillSheet, "Immobilization Skills - Traction Splints"},
    {"", Folder::Pictures, "Bleeding.jpg", 960, 1200, Art::SkillSheet, "Bleeding Control / Shock Management"},
    {"", Folder::Pictures, "Airway.jpg", 960, 1200, Art::SkillSheet,
     "Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction"},
    {"", Folder::Pictures, "Mouth.jpg", 960, 1200, Art::SkillSheet, "Mouth To Mask With Supplemental Oxygen"},
    {"", Folder::Pictures, "O2.jpg", 960, 1200, Art::SkillSheet, "Oxygen Administration"},
    {"", Folder::Pictures, "Edo.jpg", 960, 1200, Art::SkillSheet, "Ventilation Management - Endotracheal"},
    {"", Folder::Pictures, "Dual.jpg", 960, 1200, Art::SkillSheet, "Ventilation Management - Dual Lumen Insertion"},
    {"", Folder::Pictures, "Eso.jpg", 960, 1200, Art::SkillSheet,
     "Ventilation Management - Esophageal Obturator Airway Insertion"},

    // Pictures the sample bank attaches to questions.
    {"", Folder::Pictures, "anatomical-position.jpg", 400, 300, Art::Figure, "anatomical-position"},
    {"", Folder::Pictures, "power-lift.jpg", 400, 300, Art::Figure, "power-lift"},
    {"", Folder::Pictures, "head-tilt-chin-lift.jpg", 400, 300, Art::Figure, "head-tilt-chin-lift"},
    {"", Folder::Pictures, "jaw-thrust.jpg", 400, 300, Art::Figure, "jaw-thrust"},
    {"", Folder::Pictures, "recovery-position.jpg", 400, 300, Art::Figure, "recovery-position"},
    {"", Folder::Pictures, "tourniquet.jpg", 400, 300, Art::Figure, "tourniquet"},
    {"", Folder::Pictures, "rule-of-nines.jpg", 400, 300, Art::Figure, "rule-of-nines"},
    {"", Folder::Pictures, "traction-splint.jpg", 400, 300, Art::Figure, "traction-splint"},
};

inline constexpr std::size_t kPictureCount = sizeof(kPictures) / sizeof(kPictures[0]);

inline const char* folderName(Folder folder)
{
    return folder == Folder::Resources ? kResourcesFolder : kPicturesFolder;
}

// JPEG where the name says so; everything else is written as PNG, which the program's
// picture reader recognises from the content.
inline bool isJpegName(const char* fileName)
{
    const std::size_t length = std::strlen(fileName);
    return length >= 4 && std::strcmp(fileName + length - 4, ".jpg") == 0;
}

}  // namespace bundle
