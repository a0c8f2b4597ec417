#include "framework/printing/PrintRecord.h"

namespace {

struct FinishedJobs {
    QList<PrintRecord> lastRecords;
    QString lastOutputFile;
    int count = 0;
};

FinishedJobs& finishedJobs()
{
    static FinishedJobs jobs;
    return jobs;
}

}  // namespace

QList<PrintRecord> PrintJobs::LastJobRecords()
{
    return finishedJobs().lastRecords;
}

QString PrintJobs::LastJobOutputFile()
{
    return finishedJobs().lastOutputFile;
}

int PrintJobs::FinishedCount()
{
    return finishedJobs().count;
}

void PrintJobs::Clear()
{
    finishedJobs() = FinishedJobs();
}

void PrintJobs::JobFinished(const QList<PrintRecord>& records, const QString& outputFile)
{
    FinishedJobs& jobs = finishedJobs();
    jobs.lastRecords = records;
    jobs.lastOutputFile = outputFile;
    ++jobs.count;
}
