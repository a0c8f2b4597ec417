#pragma once
// Which controls of the main window act on the question it shows, written from what each control
// is described to do, not from the program's own list: a choice and its label, the fields of the
// question, and the buttons and menu items that read, check, store, copy or show the shown
// question's parts. The step buttons, the launchers, "Exit", the menu titles and the items that act
// on the set, the memories or the settings act whatever question is shown.

#include <QSet>
#include <QString>

inline bool ActsOnShownQuestion(const QString& control)
{
    static const QSet<QString> controls = {
        // the choices, their labels and their pictures
        QStringLiteral("optA"), QStringLiteral("optB"), QStringLiteral("optC"), QStringLiteral("optD"),
        QStringLiteral("lblA"), QStringLiteral("lblB1"), QStringLiteral("lblC"), QStringLiteral("lblD"),
        QStringLiteral("radA"), QStringLiteral("radB"), QStringLiteral("radC"), QStringLiteral("radD"),
        // the canvas the question and its choices are drawn on, and the fields of the question
        QStringLiteral("Canvas1"), QStringLiteral("txtQuestion"), QStringLiteral("txtA"), QStringLiteral("txtB"), QStringLiteral("txtC"),
        QStringLiteral("txtD"), QStringLiteral("txtNotes"), QStringLiteral("txtChapter"), QStringLiteral("txtQNUM"),
        QStringLiteral("txtCall"), QStringLiteral("txtLevel"), QStringLiteral("txtIDKey"), QStringLiteral("txtX"),
        QStringLiteral("txtElephant"), QStringLiteral("txtSnoop"), QStringLiteral("txtRemember"),
        // "Answer", "Read", the picture, video and teaching text of the question, "Spell", "Teach",
        // "Images", "Save", "Update", "Delete", the answer peek, "Copy", the movie, and the copy
        // and font panels' buttons that store or copy the question shown
        QStringLiteral("cmdAnswer2"), QStringLiteral("cmdRead"), QStringLiteral("cmdPicture"),
        QStringLiteral("cmdVideo"), QStringLiteral("cmdTeach2"), QStringLiteral("cmdSpell"), QStringLiteral("cmdTeach"),
        QStringLiteral("cmdImage"), QStringLiteral("cmdSave"), QStringLiteral("cmdSave2"), QStringLiteral("cmdDelete"),
        QStringLiteral("cmdCopy"), QStringLiteral("mov1"), QStringLiteral("cmdAdd"),
        QStringLiteral("cmdAnswer"), QStringLiteral("cmdUpdateDatabase"), QStringLiteral("cmdUpdate"),
        // menu items on the fields of the question
        QStringLiteral("SpellCheck"), QStringLiteral("EditCut"), QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
        QStringLiteral("EditClear"), QStringLiteral("EditUndo"),
    };
    return controls.contains(control);
}

// Controls of other windows that read the main window's question: the printing centre's
// default title is made of the shown question's chapter.
inline bool ActsOnTheMainQuestion(const QString& window, const QString& control)
{
    if (window == QStringLiteral("frmMain"))
        return ActsOnShownQuestion(control);
    return window == QStringLiteral("frmBuild") && control == QStringLiteral("optDefaultTitle");
}
