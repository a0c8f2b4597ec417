#pragma once
// A fresh copy of the print bank for every test, the main window launched on a chapter from the
// hub as the student does, the printing centre opened from the main window's "Print", and the
// finished print job read back call by call.

#include "framework/printing/Printing.h"
#include "printing/frmBuild.h"
#include "questions/DrillFixture.h"
#include "support/PrintedJob.h"


class PrintCentreTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("print_bank")).isEmpty()); }

public:
    static constexpr QRgb kTitleRed = 0xCC0000;
    static constexpr QRgb kTextNavy = 0x000080;

    // The main window on the chapter ("All" for the whole bank) and the printing centre in front.
    static frmBuild* OpenCentre(const QString& chapter)
    {
        frmMain* main = Launch(chapter);
        if (!main)
            return nullptr;
        main->cmdBuild->Push();
        EXPECT_TRUE(frmBuild::exists());
        return frmBuild::exists() ? frmBuild::instance() : nullptr;
    }
};
