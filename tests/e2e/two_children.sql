-- A device two children share: Mia (the first child, whose values have no prefix) and Amir; Mia was
-- chosen last.
CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL
                          CHECK (kind IN ('int', 'float', 'string')), value NOT NULL);
INSERT INTO preferences VALUES
  ('ProfilesValue', 'string',
   '{"version":1,"next":3,"last":1,"children":[{"id":1,"name":"Mia","picture":"animal_cat"},{"id":2,"name":"Amir","picture":"animal_fox"}]}'),
  ('ProfilesType', 'string', 'String');
