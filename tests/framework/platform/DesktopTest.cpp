// Web addresses, the clipboard and the font list.

#include "framework/platform/Platform.h"
#include "support/NoBrowser.h"

#include <gtest/gtest.h>

TEST(Desktop, WebAddressesGoToTheBrowser)
{
    // Stands in for the browser while in scope: accepted addresses are kept in a list and ShowURL
    // reports success.
    Platform::UrlRecorder browser;
    EXPECT_TRUE(Platform::ShowURL("https://www.covemark.example/guide.pdf"));
    // The spaces around an address are dropped before it is passed on, as the expected list shows.
    EXPECT_TRUE(Platform::ShowURL("  http://www.covemark.example  "));
    EXPECT_EQ(browser.Addresses(), QStringList({"https://www.covemark.example/guide.pdf", "http://www.covemark.example"}));
}

TEST(Desktop, OnlyWebPagesAreOpened)
{
    Platform::UrlRecorder browser;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "www.covemark.example",
                                "mailto:help@covemark.example", "", "http://", "ftp://covemark.example/file"})
        EXPECT_FALSE(Platform::ShowURL(QString::fromUtf8(address))) << address;
    EXPECT_TRUE(browser.Addresses().isEmpty());
}

// The caller learns that the page did not open, to tell the user.
TEST(Desktop, APageNoBrowserCouldOpenIsReportedNotOpened)
{
    Platform::UrlRecorder browser;
    {
        // Makes opening fail although the recorder is there; the end of the scope lifts that
        // again.
        const NoBrowser none;
        EXPECT_FALSE(Platform::ShowURL("https://www.covemark.example/guide.pdf"));
    }
    EXPECT_TRUE(browser.Addresses().isEmpty());
    EXPECT_TRUE(Platform::ShowURL("https://www.covemark.example/guide.pdf")) << "the recorder stands in again";
}

TEST(Desktop, TheClipboardKeepsText)
{
    Platform::SetClipboardText("Oxygen is a drug.\nGive it.");
    EXPECT_EQ(Platform::ClipboardText(), "Oxygen is a drug.\nGive it.");
    Platform::SetClipboardText(QString());
    EXPECT_TRUE(Platform::ClipboardText().isEmpty());
}

TEST(Desktop, TheFontListNamesInstalledFonts)
{
    QStringList fonts = Platform::FontNames();
    EXPECT_FALSE(fonts.isEmpty());
    // removeDuplicates changes the list in place and returns how many entries it took out, so 0
    // means that no name came twice.
    EXPECT_EQ(fonts.removeDuplicates(), 0);
}
