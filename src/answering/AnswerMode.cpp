/*
 * Translates between an answer mode and its stored text through one table, searched in either
 * direction, so a mode missing from kModes would read as None and give an empty text.
 */
#include "answering/AnswerMode.h"

#include "data/Text.h"

namespace answering {
namespace {

// `text` refers to the header's constant without copying it, so an entry must not be built from a
// temporary.
struct Entry {
    AnswerMode mode;
    const QString& text;
};

const Entry kModes[] = {
    {AnswerMode::UseAnswerButton, kUseAnswerButton},
    {AnswerMode::BypassAnswerButton, kBypassAnswerButton},
    {AnswerMode::TurboAnswer, kTurboAnswer},
    {AnswerMode::DontTell, kDontTell},
    {AnswerMode::ShowOnlyCorrectAnswer, kShowOnlyCorrectAnswer},
};

}  // namespace

AnswerMode ModeOf(const QString& text)
{
    for (const Entry& entry : kModes) {
        if (text::SameText(text, entry.text))
            return entry.mode;
    }
    return AnswerMode::None;
}

QString TextOf(AnswerMode mode)
{
    for (const Entry& entry : kModes) {
        if (entry.mode == mode)
            return entry.text;
    }
    return QString();
}

}  // namespace answering
