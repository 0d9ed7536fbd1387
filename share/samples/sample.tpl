<?xml version="1.0" encoding="UTF-8"?>
<windows screenwidth="640" screenheight="480" screenorientation="0">
  <window left="0" top="0" right="640" bottom="360" filtertype="2147483647"/>
  <window left="0" top="360" right="320" bottom="480" filtertype="2147483647"/>
  <window left="320" top="360" right="640" bottom="480" filtertype="2147483647"/>
</windows>
