-- The question bank's eight tables. Every value is text apart from the two colour settings, which hold
-- 0xRRGGBB integers. Text columns default to empty text so that a row inserted with some columns only
-- reads (and compares in SQL) as empty, never as NULL.

CREATE TABLE Questions (
    ID INTEGER PRIMARY KEY,
    Question TEXT DEFAULT '',
    Answer TEXT DEFAULT '',
    QNUM TEXT DEFAULT '',
    A TEXT DEFAULT '',
    B TEXT DEFAULT '',
    C TEXT DEFAULT '',
    D TEXT DEFAULT '',
    Chapter TEXT DEFAULT '',
    Picture TEXT DEFAULT '',
    Call TEXT DEFAULT '',
    E TEXT DEFAULT '',
    picbox TEXT DEFAULT '',
    X TEXT DEFAULT '',
    Memo TEXT DEFAULT '',
    FF TEXT DEFAULT '',
    Elephant TEXT DEFAULT '',
    Snoop TEXT DEFAULT '',
    Photo TEXT DEFAULT '',
    D_Strip1 TEXT DEFAULT '',
    Video TEXT DEFAULT '',
    Teach TEXT DEFAULT '',
    Remember TEXT DEFAULT '',
    XX TEXT DEFAULT ''
);

-- Chapters in the order the program lists them; Line is the chapter's high score.
CREATE TABLE Chapters (
    ID INTEGER PRIMARY KEY,
    Chapter TEXT DEFAULT '',
    Line TEXT DEFAULT ''
);

-- One row per position of a question set: XX marks a position counted in this pass.
CREATE TABLE Mark (
    ID INTEGER PRIMARY KEY,
    Key TEXT DEFAULT '',
    XX TEXT DEFAULT ''
);

-- Saved sessions: one row per question, the rows of one session sharing a Bookmark.
CREATE TABLE Clone (
    Date TEXT DEFAULT '',
    Time TEXT DEFAULT '',
    ID INTEGER PRIMARY KEY,
    Question TEXT DEFAULT '',
    Answer TEXT DEFAULT '',
    QNUM TEXT DEFAULT '',
    A TEXT DEFAULT '',
    B TEXT DEFAULT '',
    C TEXT DEFAULT '',
    D TEXT DEFAULT '',
    Chapter TEXT DEFAULT '',
    Picture TEXT DEFAULT '',
    Call TEXT DEFAULT '',
    E TEXT DEFAULT '',
    picbox TEXT DEFAULT '',
    X TEXT DEFAULT '',
    Memo TEXT DEFAULT '',
    Page TEXT DEFAULT '',
    FF TEXT DEFAULT '',
    Elephant TEXT DEFAULT '',
    Snoop TEXT DEFAULT '',
    Clone TEXT DEFAULT '',
    Right TEXT DEFAULT '',
    Wrong TEXT DEFAULT '',
    Bookmark TEXT DEFAULT '',
    Total TEXT DEFAULT '',
    Score TEXT DEFAULT '',
    D_Strip1 TEXT DEFAULT '',
    Video TEXT DEFAULT '',
    Teach TEXT DEFAULT '',
    Remember TEXT DEFAULT '',
    XX TEXT DEFAULT '',
    MarkLast TEXT DEFAULT ''
);

-- The first row keeps the window-size mode in Count; the others are chapter review notes
-- (Chapter, and the text in Time).
CREATE TABLE Recall (
    ID INTEGER PRIMARY KEY,
    Chapter TEXT DEFAULT '',
    Time TEXT DEFAULT '',
    Count TEXT DEFAULT '',
    Correct TEXT DEFAULT '',
    Incorrect TEXT DEFAULT '',
    Score TEXT DEFAULT '',
    Call TEXT DEFAULT '',
    QNUM TEXT DEFAULT ''
);

-- The single settings row: display and print settings, the skin, the answer mode and the last session.
CREATE TABLE Settings1 (
    ID INTEGER PRIMARY KEY,
    fontmain TEXT DEFAULT '',
    fontbold TEXT DEFAULT '',
    fontItal TEXT DEFAULT '',
    fontColor INTEGER DEFAULT 0,
    backcolor INTEGER DEFAULT 0,
    balloon TEXT DEFAULT '',
    skin TEXT DEFAULT '',
    Images TEXT DEFAULT '',
    state TEXT DEFAULT '',
    Call TEXT DEFAULT '',
    Correct TEXT DEFAULT '',
    Incorrect TEXT DEFAULT '',
    Score TEXT DEFAULT '',
    Count TEXT DEFAULT '',
    Total TEXT DEFAULT '',
    Chapter TEXT DEFAULT '',
    Date1 TEXT DEFAULT '',
    Time1 TEXT DEFAULT '',
    User TEXT DEFAULT '',
    First TEXT DEFAULT ''
);

-- The glossary.
CREATE TABLE Terms (
    ID INTEGER PRIMARY KEY,
    terms TEXT DEFAULT '',
    def TEXT DEFAULT '',
    chapter TEXT DEFAULT ''
);

-- The words of the one custom vocabulary test.
CREATE TABLE Vocab (
    ID INTEGER PRIMARY KEY,
    Terms TEXT DEFAULT '',
    Def TEXT DEFAULT '',
    Extra TEXT DEFAULT ''
);
