#include "framework/printing/PrintDialog.h"

#include "framework/CommandGate.h"
#include "framework/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

std::unique_ptr<QPrinter> newPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    return printer;
}

// A PDF of its own in the temporary folder, kept after the job for whoever looks at it.
QString newTemporaryPdf()
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quorvel-print-XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}

// A printer into the PDF the responder's reply names, or a PDF of its own.
std::unique_ptr<QPrinter> printerFor(const DialogReply& reply)
{
    if (!reply.accepted)
        return nullptr;
    const QString path = reply.path.isEmpty() ? newTemporaryPdf() : reply.path;
    if (path.isEmpty())
        return nullptr;
    auto printer = newPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

std::unique_ptr<QPrinter> askUser()
{
    auto printer = newPrinter();
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    const commands::AwaitingUser awaiting;
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

}  // namespace

namespace Printing {

std::unique_ptr<PrinterGraphics> OpenPrinterGraphics()
{
    const std::optional<DialogReply> reply = Dialogs::ShowPrintDialog();
    std::unique_ptr<QPrinter> printer = reply ? printerFor(*reply) : askUser();
    if (!printer)
        return nullptr;
    return std::make_unique<PrinterGraphics>(std::move(printer));
}

}  // namespace Printing
