-- The settings row with its defaults (no last session yet) and the first Recall row, which keeps the window-size mode.

INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, Images, state, Call,
                       Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First)
VALUES ('System', '0', '10', 0, 0, '', 'Covemark 1', '', 'Use Answer Button', '',
        '0', '0', '0', '0', '', 'All', '', '', '', '');

INSERT INTO Recall (Chapter, Time, Count) VALUES ('', '', 'Normal');
