-- A player who has played the game through once and has nine stars of the next round: the tenth right
-- answer brings the celebration.
CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL
                          CHECK (kind IN ('int', 'float', 'string')), value NOT NULL);
INSERT INTO preferences VALUES
  ('GameCompletedNameType', 'string', 'Boolean'), ('GameCompletedNameValue', 'int', 1),
  ('TutorialCompletedNameType', 'string', 'Boolean'), ('TutorialCompletedNameValue', 'int', 1),
  ('CompletedTasksNameType', 'string', 'String'),
  ('CompletedTasksNameValue', 'string',
   '[{"form":"X1PLUSX2Type","id":0},{"form":"X1PLUSX2Type","id":1},{"form":"X1PLUSX2Type","id":2},'
   || '{"form":"X1PLUSX2Type","id":3},{"form":"X1PLUSX2Type","id":4},{"form":"X1PLUSX2Type","id":5},'
   || '{"form":"X1PLUSX2Type","id":6},{"form":"X1PLUSX2Type","id":7},{"form":"X1PLUSX2Type","id":8}]');
