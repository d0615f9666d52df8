#pragma once

// Opens the reference lists the desktop program would use (banks, tax offices, postal
// codes; or the banks alone), found without searching or asking, and closes them again
// when it ends.
struct ReferenceLists
{
    enum Which { All, BanksOnly };
    explicit ReferenceLists(Which which = All);
    ~ReferenceLists();
    ReferenceLists(const ReferenceLists &) = delete;
    ReferenceLists &operator=(const ReferenceLists &) = delete;

private:
    static void close();
};
