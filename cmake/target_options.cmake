# Our own targets build warning-free; third-party sources only get the
# flags of their build.
function(vorn_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
