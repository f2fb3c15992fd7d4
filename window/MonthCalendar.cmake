# The month calendar control's own sources, added to the window library.
target_sources(obrin_window PRIVATE
    MonthCalendar.cpp MonthCalendar.h
    MonthGrid.cpp MonthGrid.h
    MonthLayout.cpp MonthLayout.h
    MonthText.cpp MonthText.h)
