# After every build of the page: the service worker, with the page's files and a version
# made from their contents, and sizes.txt, each file's size whole and gzipped (-9), as
# this build made them.
#   cmake -DDIR=<folder> -DFILES=<name,name,...> -DTEMPLATE=<service-worker.js.in> -P page_files.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(names "")
set(sizes "file	bytes	gzipped\n")
foreach(name IN LISTS FILES)
  set(file ${DIR}/${name})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the page's file ${file} is missing")
  endif()
  file(SHA256 ${file} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND names "  '${name}',\n")
  file(SIZE ${file} bytes)
  file(ARCHIVE_CREATE OUTPUT ${DIR}/size-probe.gz PATHS ${file} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
  file(SIZE ${DIR}/size-probe.gz gzipped)
  string(APPEND sizes "${name}	${bytes}	${gzipped}\n")
endforeach()
file(REMOVE ${DIR}/size-probe.gz)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 TARVONE_PAGE_VERSION)
set(TARVONE_PAGE_FILES "${names}")
configure_file(${TEMPLATE} ${DIR}/service-worker.js @ONLY)
file(WRITE ${DIR}/sizes.txt "${sizes}")
