#pragma once
// The printing centre opened on the prints bank (every form of correct letter, pictures, a
// chapter of 101 questions), with helpers to read a finished job by page and by text.

#include "PrintCentreFixture.h"

class PrintsTest : public PrintCentreTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty()); }

public:
    // The strings drawn on one page of the last job, in order.
    static QStringList PageTexts(int page)
    {
        QStringList texts;
        for (const PrintRecord& record : DrawnStrings()) {
            if (record.page == page)
                texts << record.text;
        }
        return texts;
    }

    static int PagesDrawn()
    {
        int pages = 0;
        for (const PrintRecord& record : PrintJobs::LastJobRecords()) {
            if (record.kind != QStringLiteral("NextPage"))
                pages = qMax(pages, record.page);
        }
        return pages;
    }

    // The first drawn string with this text; fails the test when there is none.
    static PrintRecord Find(const QList<PrintRecord>& drawn, const QString& text)
    {
        for (const PrintRecord& record : drawn) {
            if (record.text == text)
                return record;
        }
        ADD_FAILURE() << "nothing drew " << text.toStdString();
        return {};
    }
};
