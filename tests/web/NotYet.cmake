# The window and contract tests that do not pass in the browser yet, each
# group with what is missing. The page tests run without them (a GoogleTest
# negative filter) until the backend does what they check; a test leaves
# this list when it passes, never to make a figure look better.
set(ZNAKOMER_WEB_NOT_YET
  # The main frame is one of the page's row, with no title bar or edges
  # to move or size it by (a window beside it is a dialog that has them).
  "Form.AutoSizedWindowTakesItsSizeBackAfterAnyResize"
  "FormTest.RefusesAnotherSize"
  "EntryNotice.GoesWithTheWindowOrGoesWhenTheWindowMoves"
  # A hidden page's elements are made at start, not when it is first shown.
  "FormTest.HiddenPagesHaveNoWidgetsYetButTheirState"
  "FormTest.FirstShowingMakesWidgetsWithTheKeptState"
  "FormTest.PageShownAgainMakesNothingTwice"
)
list(JOIN ZNAKOMER_WEB_NOT_YET ":" ZNAKOMER_WEB_NOT_YET_FILTER)
