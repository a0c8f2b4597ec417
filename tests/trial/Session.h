#pragma once
// One session of the program under the trial's input, in a process of its own: the program starts
// as it starts for a user (the splash, on the bank installed under the session's HOME), dialogs
// are answered by the session's responder, speech is only recorded, no web page opens. Input
// comes from the session's source, from the event loop and from inside commands' yields. The
// session ends when the program quits or `seconds` have passed, and says how in its exit status
// (SessionOutcome.h).

#include <QString>

#include <functional>
#include <memory>

class DialogResponder;
class SpeechRecorder;

namespace trial {

class InputSource;

struct SessionSource {
    QString title;   // the first line of the log
    // Made once the application exists.
    std::function<std::unique_ptr<DialogResponder>()> responder;
    std::function<std::unique_ptr<InputSource>(SpeechRecorder&)> input;
};

int RunSession(int& argc, char** argv, int seconds, const SessionSource& source);

}  // namespace trial
