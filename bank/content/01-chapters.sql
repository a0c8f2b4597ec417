-- The chapters in the order the program lists them; no high scores yet.

INSERT INTO Chapters (Chapter, Line) VALUES ('Emergency Care Systems', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Workforce Safety and Wellness', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Medical, Legal, and Ethical Issues', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('The Human Body', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Lifting and Moving Patients', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Airway Management', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Patient Assessment', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Cardiovascular Emergencies', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Respiratory Emergencies', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Diabetic Emergencies and Altered Mental Status', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Bleeding and Shock', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Soft-Tissue Injuries and Burns', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Musculoskeletal Care', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('Obstetrics and Pediatric Emergencies', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Airway, Respiration, And Ventilation', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Cardiology And Resuscitation', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Trauma', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - Medical And OB-Gyn', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - EMS Operations', '');
INSERT INTO Chapters (Chapter, Line) VALUES ('NR - All Categories', '');
