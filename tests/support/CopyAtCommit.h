#pragma once
// Another program's write timed to a COMMIT of the program: run as the commit begins, before its
// pages are written, or just after the COMMIT wrote them (the rollback journal deleted, or the
// -wal written). Watches every connection opened while it lives; runs what it is given once, at
// the next commit after it was given.

#include <functional>

enum class CommitMoment { AsItBegins, JustAfter };

struct NamedCommitMoment {
    const char* name;
    CommitMoment moment;
};

inline const NamedCommitMoment kCommitMoments[] = {
    {"as_the_commit_begins", CommitMoment::AsItBegins},
    {"just_after_the_commit", CommitMoment::JustAfter},
};

class CopyAtCommit {
public:
    CopyAtCommit();
    ~CopyAtCommit();
    CopyAtCommit(const CopyAtCommit&) = delete;
    CopyAtCommit& operator=(const CopyAtCommit&) = delete;

    void Give(CommitMoment moment, std::function<void()> write);
    bool Done() const;
};
