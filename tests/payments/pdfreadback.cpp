// The PDF reader of the printing tests, compiled into this test program too: the bulk
// transfers read their slips back the same way.
#include "printing/pdfreadback.cpp"
