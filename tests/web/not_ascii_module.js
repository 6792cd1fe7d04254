// A module that breaks the pages' rule: they are ASCII throughout.
// code panel: begin
const arrow = "→";  // a right arrow written as itself
// code panel: end
