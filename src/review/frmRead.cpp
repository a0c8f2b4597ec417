// The review window's record and its controls, in their designed order, and their tab indexes.

#include "review/frmRead.h"

namespace {

const QColor kReviewBlack(0, 0, 0);
const QColor kReviewWhite(255, 255, 255);
constexpr int kDesignedWidth = 1019;
constexpr int kDesignedHeight = 667;

}  // namespace

void frmRead::Layout()
{
    WindowRecord record{QStringLiteral("Review Chapter"), kDesignedWidth, kDesignedHeight};
    record.minimumSize = {64, 64};
    record.maximumSize = {32000, 32000};
    record.backColor = kReviewWhite;
    record.centred = false;
    ApplyRecord(record);

    // Centred over the window in front, which is the main window that opened the review.
    if (Window* front = Application::FrontWindow(); front && front != this) {
        SetPosition(front->Left() + (front->Width() - kDesignedWidth) / 2,
                    front->Top() + (front->Height() - kDesignedHeight) / 2);
    } else {
        CenterOnScreen();
    }
}

void frmRead::CreateControls()
{
    Make(cmdRead, "cmdRead", nullptr, 48, 627, 80, 23, QStringLiteral("Read"));
    cmdRead->SetCancel(true);
    Make(cmdPrint, "cmdPrint", nullptr, 800, 627, 80, 23, QStringLiteral("Print"));
    Make(cmdStop, "cmdStop", nullptr, 140, 627, 80, 23, QStringLiteral("Stop"));
    Make(cmdExit, "cmdExit", nullptr, 906, 627, 80, 23, QStringLiteral("Exit"));
    Make(cmdNo, "cmdNo", nullptr, 232, 627, 124, 23, QStringLiteral("Don't Number"));

    Make(frm1, "frm1", nullptr, 26, 25, 966, 561, QString());
    Make(txtRead, "txtRead", frm1, 48, 47, 931, 517, QString());
    txtRead->SetReadOnly(true);
    txtRead->SetScrollbarVertical(true);
    txtRead->SetScrollbarHorizontal(false);
    txtRead->SetBorder(false);
    txtRead->SetTextColor(kReviewBlack);
    txtRead->SetBackColor(kReviewWhite);

    // Designed beyond the window's right edge, where it holds the focus unseen at any size.
    Make(txtV, "txtV", nullptr, 1081, 340, 80, 22, QString());
    Make(cmdYes, "cmdYes", nullptr, 368, 627, 124, 23, QStringLiteral("Number"), false);
    Make(PushButton1, "PushButton1", nullptr, 625, 627, 151, 23, QStringLiteral("Show Me All Answers"));
    Make(txtGuide, "txtGuide", nullptr, 235, 1, 187, 22, QString(), false);

    // "Exit" first; the text area is the only stop inside its frame.
    SetTabIndexes({{"cmdExit", 0}, {"cmdRead", 1}, {"cmdPrint", 2}, {"cmdStop", 3}, {"cmdNo", 5}, {"frm1", 7},
                   {"txtRead", 0}, {"txtV", 8}, {"cmdYes", 11}, {"PushButton1", 12}, {"txtGuide", 13}});

    QV_BIND(cmdRead, Action);
    QV_BIND(cmdPrint, Action);
    QV_BIND(cmdStop, Action);
    QV_BIND(cmdExit, Action);
    QV_BIND(cmdNo, Action);
    QV_BIND(cmdYes, Action);
    QV_BIND(PushButton1, Action);
}
