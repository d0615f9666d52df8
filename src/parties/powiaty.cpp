// The county names offered as suggestions for "Powiat:" of the taxpayer data window.
// Taken from the county column of data/postal-codes-geonames.tsv (GeoNames, CC BY 4.0),
// each name once.
#include "parties/taxdata.h"

// Builds a new list on each call, so a caller may change or sort its copy without touching the
// array. The names keep the array's order, which is the byte order of their UTF-8 text: the city
// counties with capital initials come first, then the lowercase county names, and names starting
// with a Polish letter come after "z", capital before lowercase, as "Łomża" and "Łódź" before
// "łaski".
QStringList Powiaty()
{
    // Static and const, so the pointers are set up once for the whole run. Each entry is a UTF-8
    // literal. City names and the adjective form of land counties stand side by side, including
    // two-word names such as "warszawski zachodni" and "łódzki wschodni".
    static const char *const names[] = {
        "Biała Podlaska", "Białystok", "Bielsko-Biała", "Bydgoszcz", "Bytom", "Chełm", "Chorzów",
        "Częstochowa", "Dąbrowa Górnicza", "Elbląg", "Gdańsk", "Gdynia", "Gliwice", "Gorzów Wielkopolski",
        "Grudziądz", "Jastrzębie-Zdrój", "Jaworzno", "Jelenia Góra", "Kalisz", "Katowice", "Kielce", "Konin",
        "Koszalin", "Kraków", "Krosno", "Legnica", "Leszno", "Lublin", "Mysłowice", "Nowy Sącz", "Olsztyn",
        "Opole", "Ostrołęka", "Piekary Śląskie", "Piotrków Trybunalski", "Poznań", "Przemyśl", "Płock",
        "Radom", "Ruda Śląska", "Rybnik", "Rzeszów", "Siedlce", "Siemianowice Śląskie", "Skierniewice",
        "Sopot", "Sosnowiec", "Suwałki", "Szczecin", "Słupsk", "Tarnobrzeg", "Tarnów", "Toruń", "Tychy",
        "Warszawa", "Wrocław", "Włocławek", "Zabrze", "Zamość", "Zielona Góra", "aleksandrowski",
        "augustowski", "bartoszycki", "bełchatowski", "bialski", "białobrzeski", "białogardzki",
        "białostocki", "bielski", "bieruńsko-lędziński", "bieszczadzki", "biłgorajski", "bocheński",
        "bolesławiecki", "braniewski", "brodnicki", "brzeski", "brzeziński", "brzozowski", "buski",
        "bydgoski", "bytowski", "będziński", "chełmiński", "chełmski", "chodzieski", "chojnicki",
        "choszczeński", "chrzanowski", "ciechanowski", "cieszyński", "czarnkowsko-trzcianecki",
        "częstochowski", "człuchowski", "drawski", "działdowski", "dzierżoniowski", "dąbrowski", "dębicki",
        "elbląski", "ełcki", "garwoliński", "gdański", "giżycki", "gliwicki", "gnieźnieński", "goleniowski",
        "golubsko-dobrzyński", "gorlicki", "gorzowski", "gostyniński", "gostyński", "gołdapski", "grajewski",
        "grodziski", "grudziądzki", "gryficki", "gryfiński", "grójecki", "górowski", "głogowski",
        "głubczycki", "hajnowski", "hrubieszowski", "inowrocławski", "iławski", "janowski", "jarociński",
        "jarosławski", "jasielski", "jaworski", "jeleniogórski", "jędrzejowski", "kaliski", "kamiennogórski",
        "kamieński", "kartuski", "kazimierski", "kielecki", "kluczborski", "kolbuszowski", "kolneński",
        "kolski", "konecki", "koniński", "koszaliński", "kozienicki", "kołobrzeski", "kościański",
        "kościerski", "krakowski", "krapkowicki", "krasnostawski", "kraśnicki", "krotoszyński", "krośnieński",
        "kutnowski", "kwidzyński", "kędzierzyńsko-kozielski", "kępiński", "kętrzyński", "kłobucki", "kłodzki",
        "legionowski", "legnicki", "leski", "leszczyński", "leżajski", "lidzbarski", "limanowski",
        "lipnowski", "lipski", "lubaczowski", "lubartowski", "lubański", "lubelski", "lubiński",
        "lubliniecki", "lwówecki", "lęborski", "makowski", "malborski", "miechowski", "mielecki",
        "mikołowski", "milicki", "międzychodzki", "międzyrzecki", "miński", "mogileński", "moniecki",
        "mrągowski", "myszkowski", "myślenicki", "myśliborski", "mławski", "nakielski", "namysłowski",
        "nidzicki", "niżański", "nowodworski", "nowomiejski", "nowosolski", "nowosądecki", "nowotarski",
        "nowotomyski", "nyski", "obornicki", "olecki", "oleski", "oleśnicki", "olkuski", "olsztyński",
        "opatowski", "opoczyński", "opolski", "ostrowiecki", "ostrowski", "ostrołęcki", "ostrzeszowski",
        "ostródzki", "otwocki", "oławski", "oświęcimski", "pabianicki", "pajęczański", "parczewski",
        "piaseczyński", "pilski", "piotrkowski", "piski", "pińczowski", "pleszewski", "poddębicki", "policki",
        "polkowicki", "poznański", "proszowicki", "prudnicki", "pruszkowski", "przasnyski", "przemyski",
        "przeworski", "przysuski", "pszczyński", "pucki", "puławski", "pułtuski", "pyrzycki", "płocki",
        "płoński", "raciborski", "radomski", "radomszczański", "radziejowski", "radzyński", "rawicki",
        "rawski", "ropczycko-sędziszowski", "rybnicki", "rycki", "rypiński", "rzeszowski", "sandomierski",
        "sanocki", "sanockie", "sejneński", "siedlecki", "siemiatycki", "sieradzki", "sierpecki", "skarżyski",
        "skierniewicki", "sochaczewski", "sokołowski", "sokólski", "stalowowolski", "starachowicki",
        "stargardzki", "starogardzki", "staszowski", "strzelecki", "strzelecko-drezdenecki", "strzeliński",
        "strzyżowski", "sulęciński", "suski", "suwalski", "szamotulski", "szczecinecki", "szczycieński",
        "sztumski", "szydłowiecki", "sępoleński", "sławieński", "słubicki", "słupecki", "słupski",
        "tarnobrzeski", "tarnogórski", "tarnowski", "tatrzański", "tczewski", "tomaszowski", "toruński",
        "trzebnicki", "tucholski", "turecki", "wadowicki", "warszawski zachodni", "wałbrzyski", "wałecki",
        "wejherowski", "wielicki", "wieluński", "wieruszowski", "wodzisławski", "wolsztyński", "wołomiński",
        "wołowski", "wrocławski", "wrzesiński", "wschowski", "wysokomazowiecki", "wyszkowski", "wąbrzeski",
        "wągrowiecki", "węgorzewski", "węgrowski", "włocławski", "włodawski", "włoszczowski", "zambrowski",
        "zamojski", "zawierciański", "zduńskowolski", "zgierski", "zgorzelecki", "zielonogórski", "zwoleński",
        "ząbkowicki", "złotoryjski", "złotowski", "Łomża", "Łódź", "łaski", "łańcucki", "łobeski",
        "łomżyński", "łosicki", "łowicki", "łukowski", "łódzki wschodni", "łęczycki", "łęczyński",
        "Świnoujście", "Świętochłowice", "średzki", "śremski", "świdnicki", "świdwiński", "świebodziński",
        "świecki", "Żory", "żagański", "żarski", "żniński", "żuromiński", "żyrardowski", "żywiecki",
    };
    // Filled in the array's order, with no sorting or removal of duplicates here, so the array
    // alone decides what the suggestions hold and in what order they appear.
    QStringList list;
    // fromUtf8 decodes each literal's bytes as UTF-8, which keeps letters such as "ą" or "Ł" whole
    // in the resulting strings.
    for (const char *n : names)
        list << QString::fromUtf8(n);
    return list;
}
