# The window and contract tests that do not pass in the browser yet, each
# group with what is missing. The page tests run without them (a GoogleTest
# negative filter) until the backend does what they check; a test leaves
# this list when it passes, never to make a figure look better.
set(ZNAKOMER_WEB_NOT_YET
  # The display window is a second frame beside the first, not yet a
  # dialog in the page to move, size and close.
  "DisplayWindow/DisplayWindowOpening.*"
  "DisplayWindowAtScale.KeepsTheSizeThatHoldsTheLargestDisplayAndGrowsAsAsked"
  "SecondForm.ClosingHidesItAndShowingBringsItBackAsItWasLeft"
  "SecondForm.ResizedFromOutsideItLaysOutAgainDownToItsMinimum"
  "Form.AutoSizedWindowTakesItsSizeBackAfterAnyResize"
  "FormTest.RefusesAnotherSize"
  "EntryNotice.GoesWithTheWindowOrGoesWhenTheWindowMoves"
  # The focus's way back to a frame, and off a field disabled meanwhile.
  "Form/FocusBack.GoesToAControlTheUserSees/FieldDisabledToTheFirstControlOfThePage"
  # A control's element is not yet removed with its parent's.
  "Component.ControlOutlivingItsParentControlLosesOnlyItsWidget"
  # A hidden page's elements are made at start, not when it is first shown.
  "FormTest.HiddenPagesHaveNoWidgetsYetButTheirState"
  "FormTest.FirstShowingMakesWidgetsWithTheKeptState"
  "FormTest.PageShownAgainMakesNothingTwice"
  # The client area's device size at 1.25 and 1.5, whose corner falls
  # between device pixels.
  "ScaledWindow.IsLaidOutAtTheScale"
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
