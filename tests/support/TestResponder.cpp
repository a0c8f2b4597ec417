/*
 * Feeds queued answers to the program's dialogs and logs the requests. The queue mixes prepared
 * replies with empty entries that stand for the real dialog. ShowsRealDialog consumes only an
 * empty entry and Respond only a prepared one, so neither takes what belongs to the other.
 */
#include "support/TestResponder.h"

bool TestResponder::ShowsRealDialog(const DialogRequest& request)
{
    if (replies_.isEmpty() || replies_.first().has_value())
        return false;
    replies_.removeFirst();
    // Logged here because the true path handles the request itself; the false path logs nothing
    // and leaves that to Respond.
    requests_.append(request);
    return true;
}

DialogReply TestResponder::Respond(const DialogRequest& request)
{
    requests_.append(request);
    if (!replies_.isEmpty() && replies_.first().has_value())
        return *replies_.takeFirst();
    DialogReply reply;
    // Without a prepared reply, a Message counts as accepted and the other kinds as declined,
    // which is No for a question.
    reply.accepted = request.kind == DialogKind::Message;
    return reply;
}

void TestResponder::QueueAccepted(bool accepted)
{
    DialogReply reply;
    reply.accepted = accepted;
    replies_.append(reply);
}

void TestResponder::QueueColor(const QColor& color)
{
    DialogReply reply;
    reply.accepted = true;
    reply.color = color;
    replies_.append(reply);
}

void TestResponder::QueueFile(const QString& path)
{
    DialogReply reply;
    reply.accepted = true;
    reply.path = path;
    replies_.append(reply);
}

void TestResponder::QueuePrintToPdf(const QString& pdfPath)
{
    QueueFile(pdfPath);
}

QStringList TestResponder::Texts() const
{
    QStringList texts;
    for (const DialogRequest& r : requests_)
        texts << r.text;
    return texts;
}

QStringList TestResponder::Texts(DialogKind kind) const
{
    QStringList texts;
    for (const DialogRequest& r : requests_) {
        if (r.kind == kind)
            texts << r.text;
    }
    return texts;
}

QStringList TestResponder::Questions(DefaultAnswer byDefault) const
{
    QStringList texts;
    for (const DialogRequest& r : requests_) {
        if (r.kind == DialogKind::YesNo && r.defaultAnswer == byDefault)
            texts << r.text;
    }
    return texts;
}

void TestResponder::Clear()
{
    replies_.clear();
    requests_.clear();
}
