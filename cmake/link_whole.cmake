# trickster_link_whole(NAME LIBRARY) makes NAME the way to link every object file of LIBRARY, for
# code that registers itself at static initialisation and that nothing else refers to. A static
# library is linked whole; a shared one (with BUILD_SHARED_LIBS, as the ci preset builds them, for
# a build tree a quarter the size) loads every object already.
function(trickster_link_whole name library)
  add_library(${name} INTERFACE)
  if(BUILD_SHARED_LIBS)
    target_link_libraries(${name} INTERFACE ${library})
  else()
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endif()
endfunction()
