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
  # Hints: the browser draws an element's title outside the page.
  "ShownForm.HintShowsWhenThePointerRestsOnTheControl"
  # A selector does not step its item on the wheel.
  "ShownForm.ComboBoxTakesTheWheelOnlyWithTheFocus"
  # Chromium moves no caret in a read-only field.
  "ReadOnly.KeyboardSelectsAndCopies"
  "ReadOnly.ProgramTextShowsAndSelectionSurvivesTheSameText"
  "ReadOnly.ShowsTheCaretWhereAnEditableFieldDoes"
  # Tabs that do not fit their strip have no arrows to reach the rest.
  "PageControl.TabIndexFollowsClicksKeysAndTheProgram"
  # Undo across a refused character differs from the plain <input>'s.
  "Edit/EditKeys.EndAsThePlainEditLessTheRefused/UndoAcrossARefusedCharacter"
  "Edit/EditKeys.EndAsThePlainEditLessTheRefused/UndoOfTypingAfterAnAmendedPaste"
  # A memo's view after its text changes does not keep its top line.
  "GlyphPage/ArrayView.KeepsItsScrollAndSelectionWhenADotChangesTheText/*"
  # Fonts: no substitute for a missing face, and the face of a control
  # out of sight is read as the style's, not as drawn.
  "ShownForm.SubstituteFaceStandsInOnlyForAMissingFace"
  "FormTest.CaptionsTakeTheFontsOfTheLayout"
  "FormTest.FontsResolveToTheNamedOrMetricCompatibleFaces"
  "FormTest.HelpTakesTheBoldFontOfThePages"
  # The driver's read-back of a caption's fit is not written for the web.
  "ScaledWindow.EveryCaptionAndChoiceFitsItsControlOnEveryPage"
  "DisplayWindowAtScale.EveryCaptionAndChoiceFitsItsControl"
)
list(JOIN ZNAKOMER_WEB_NOT_YET ":" ZNAKOMER_WEB_NOT_YET_FILTER)
