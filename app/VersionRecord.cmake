# The executable's version record (filled in with the desktop integration).
