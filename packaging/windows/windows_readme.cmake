# cmake -DSOURCE=README.md -DOUTPUT=README.txt -P windows_readme.cmake
#
# README.txt of the Windows packages: the section "## For Windows users" of
# the project's README.md, up to the next section, in UTF-8 with a
# byte-order mark and with CRLF line ends, so that every Notepad shows its
# Slovak letters and its lines.
set(heading "## For Windows users")
file(READ "${SOURCE}" text)
string(FIND "${text}" "\n${heading}\n" start)
if(start EQUAL -1)
    message(FATAL_ERROR "${SOURCE} has no section \"${heading}\"")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${text}" ${start} -1 text)
string(LENGTH "${heading}" heading_length)
string(SUBSTRING "${text}" ${heading_length} -1 rest)
string(FIND "${rest}" "\n## " end)
if(NOT end EQUAL -1)
    math(EXPR end "${end} + ${heading_length} + 1")
    string(SUBSTRING "${text}" 0 ${end} text)
endif()
string(STRIP "${text}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE "${OUTPUT}" "${byte_order_mark}${text}\r\n")
