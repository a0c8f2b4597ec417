/*
 * Keeps the last finished job and a count of jobs in one static object, which JobFinished fills
 * and the readers query.
 */
#include "framework/printing/PrintRecord.h"

namespace {

struct FinishedJobs {
    QList<PrintRecord> lastRecords;
    PrintJobs::Completion completeLastRecords;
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
    FinishedJobs& jobs = finishedJobs();
    // The completion runs on the first read only, and its results stay in the stored records.
    if (jobs.completeLastRecords) {
        jobs.completeLastRecords(jobs.lastRecords);
        jobs.completeLastRecords = nullptr;
    }
    return jobs.lastRecords;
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

void PrintJobs::JobFinished(const QList<PrintRecord>& records, const QString& outputFile, Completion complete)
{
    FinishedJobs& jobs = finishedJobs();
    jobs.lastRecords = records;
    // Replaces the earlier job's completion too; if nobody read that job, its completion never
    // runs.
    jobs.completeLastRecords = std::move(complete);
    jobs.lastOutputFile = outputFile;
    ++jobs.count;
}
