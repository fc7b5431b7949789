<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="el">
<context><name>Morvane::js::Engine</name>
  <message><source>script_read_error</source><translation>Δεν είναι δυνατή η ανάγνωση σεναρίου από τη διαδρομή: %1</translation></message>
</context>
</TS>
