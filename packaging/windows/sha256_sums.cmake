# cmake -DOUTPUT=folder/SHA256SUMS -DFILES=a;b -P sha256_sums.cmake
#
# The SHA-256 sums of the files named (beside OUTPUT) as sha256sum writes
# them, so that `sha256sum -c SHA256SUMS` checks them in that folder.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
set(lines "")
foreach(name IN LISTS FILES)
    file(SHA256 "${folder}/${name}" sum)
    string(APPEND lines "${sum}  ${name}\n")
endforeach()
file(WRITE "${OUTPUT}" "${lines}")
