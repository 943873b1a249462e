function(tress_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-align -Woverloaded-virtual -Wno-missing-field-initializers)
  if(TRESS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
