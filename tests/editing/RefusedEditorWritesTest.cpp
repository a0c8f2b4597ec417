// The teaching-text editor and the media window on a bank that refuses the write or is held by
// another program: nothing is shown as done, what the user typed or chose stays, and one message
// says what was not stored and why.

#include "MediaFixture.h"

#include "support/BankFaults.h"

#include <optional>

using RefusedEditorWritesTest = MediaTest;

TEST_F(RefusedEditorWritesTest, NothingIsShownAsDoneAndOneMessageSaysWhy)
{
    ASSERT_TRUE(WritePicture(PicturesFolder() + QStringLiteral("/larynx.jpg"), 64, 48));
    ASSERT_TRUE(QFile::copy(VideoFolder() + QStringLiteral("/clip.ogv"), VideoFolder() + QStringLiteral("/splint.ogv")));
    const auto media = [] { return frmImage::instance(); };
    struct Case {
        const char* sentence;
        std::function<void(frmMain*)> open;
        std::function<void()> act;
        std::function<void()> expectKept;   // in the editing window
    };
    const Case cases[] = {
        {"The teaching text was not stored.",
         [](frmMain* w) { ASSERT_TRUE(OpenTeachEditor(w)); },
         [] {
             Type(frmTeach::instance()->txtTeach, QStringLiteral("Twice. "));
             Click(frmTeach::instance()->cmdSave);
         },
         [] {
             ASSERT_TRUE(frmTeach::exists());
             EXPECT_EQ(frmTeach::instance()->txtTeach->Text(), QStringLiteral("Twice. Measure before inserting."));
         }},
        {"The picture was not attached to the question.",
         [](frmMain* w) { ASSERT_TRUE(OpenMediaWindow(w)); },
         [media] {
             Responder().QueueFile(PicturesFolder() + QStringLiteral("/larynx.jpg"));
             Click(media()->cmdLoad);
         },
         [media] {
             EXPECT_EQ(media()->txtImage->Text(), QStringLiteral("chart.jpg"));
             ASSERT_TRUE(media()->Canvas1->Backdrop());
             EXPECT_EQ(media()->Canvas1->Backdrop()->Width(), 40);
         }},
        {"The picture was not removed from the question.",
         [](frmMain* w) { ASSERT_TRUE(OpenMediaWindow(w)); },
         [media] {
             Responder().QueueYes();
             Click(media()->cmdDelete);
         },
         [media] {
             EXPECT_EQ(media()->txtImage->Text(), QStringLiteral("chart.jpg"));
             EXPECT_TRUE(media()->Canvas1->Visible());
             EXPECT_TRUE(media()->cmdDelete->Enabled()) << "it can be tried again";
         }},
        {"The video was not attached to the question.",
         [](frmMain* w) { ASSERT_TRUE(OpenMediaWindow(w)); },
         [media] {
             Responder().QueueFile(VideoFolder() + QStringLiteral("/splint.ogv"));
             Click(media()->cmdLoadVideo);
         },
         [media] {
             EXPECT_EQ(media()->txtVideo->Text(), QStringLiteral("clip.ogv"));
             EXPECT_EQ(media()->mov1->Movie(), VideoFolder() + QStringLiteral("/clip.ogv"));
         }},
        {"The video was not removed from the question.",
         [](frmMain* w) { ASSERT_TRUE(OpenMediaWindow(w)); },
         [media] {
             Responder().QueueYes();
             Click(media()->cmdDeleteVideo);
         },
         [media] {
             EXPECT_EQ(media()->txtVideo->Text(), QStringLiteral("clip.ogv"));
             EXPECT_TRUE(media()->mov1->Visible());
             EXPECT_TRUE(media()->cmdDeleteVideo->Enabled()) << "it can be tried again";
         }},
    };
    struct Fault {
        const char* name;
        const char* reason;
    };
    const Fault faults[] = {
        {"refused", "The question bank refused the change (refused by test)."},
        {"busy", "The question bank is in use by another program. Close it there and try again."},
    };
    for (const Fault& fault : faults) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fault.name) + ": " + c.sentence);
            frmMain* w = OpenChapter();
            ASSERT_TRUE(w);
            c.open(w);
            const QStringList mirrors{w->txtTeach->Text(), w->txtImage->Text(), w->txtVideo->Text()};
            const bool tShown = w->cmdTeach2->Visible();
            const bool pShown = w->cmdPicture->Visible();
            const QStringList before = AllRows();
            Responder().Clear();

            std::optional<WriteLockHolder> lock;
            if (QByteArray(fault.name) == "busy")
                lock.emplace();
            else
                RefuseWrites(QStringLiteral("Questions"));
            c.act();
            lock.reset();
            AllowWrites(QStringLiteral("Questions"));

            EXPECT_EQ(Responder().Texts(DialogKind::Message),
                      QStringList({QString::fromLatin1(c.sentence) + QLatin1Char('\r') + QString::fromLatin1(fault.reason)}));
            EXPECT_EQ(AllRows(), before);
            c.expectKept();
            EXPECT_EQ(QStringList({w->txtTeach->Text(), w->txtImage->Text(), w->txtVideo->Text()}), mirrors);
            EXPECT_EQ(w->cmdTeach2->Visible(), tShown);
            EXPECT_EQ(w->cmdPicture->Visible(), pShown);
            EXPECT_FALSE(w->Canvas4->Visible());
            EXPECT_FALSE(w->mov1->Visible());
            CloseWindows();
        }
    }
}
