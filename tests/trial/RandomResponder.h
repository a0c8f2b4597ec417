#pragma once
// Answers the program's dialogs at random, each answer one a user could give: OK to a message,
// Yes or No, a colour or cancel, a file of the session's own folder or cancel, printing into a
// PDF of that folder or cancel. Nothing reaches a printer or leaves the folder. Most message
// boxes and Yes/No questions and some colour pickers are shown for real instead, for the trial's
// input to answer with clicks and keys as a user does, and so are some print dialogs on a machine
// with no printer set up (where they can print only into a file, in the session's folder) and
// some file dialogs, which the input only cancels: random clicks in them would wander the whole
// file system, and a name typed into one meets the list of names it offers meanwhile.

#include "framework/Dialogs.h"

#include <QString>

class Rng;

// Puts the files the file dialog is answered with into `folder`.
void PlaceOfferedFiles(const QString& folder);

class RandomResponder : public DialogResponder {
public:
    // `folder` receives the PDFs and holds the files offered to the file dialog.
    RandomResponder(Rng& rng, const QString& folder);
    DialogReply Respond(const DialogRequest& request) override;
    bool ShowsRealDialog(const DialogRequest& request) override;

private:
    QString offeredFile();

    Rng& rng_;
    QString folder_;
    int prints_ = 0;
};
