# KORVI_SANITIZE=ON builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first fault ends the program
# (-fno-sanitize-recover), so a test that touches freed memory fails.
option(KORVI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KORVI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
