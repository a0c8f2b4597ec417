-- What makes a large bank quick: the chapter and the two answer memories of every question, so
-- that a chapter's statistics and its question set are found without reading every question.
-- A plain index: every SQLite tool keeps it, and a bank without it still works (more slowly).
CREATE INDEX IF NOT EXISTS QuestionsByChapter ON Questions (Chapter, X, Remember);
