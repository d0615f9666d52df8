// The PDF reader of the printing tests, built into this test program too: the party table's
// printout is checked by reading back what was really drawn.
#include "printing/pdfreadback.cpp"
