// Written by tests/reference/time_area_cases.py (mpmath, 50 digits, the
// angle-area as an integral over depth); do not edit.
#pragma once

#include "time_area_case.h"

namespace tolvana::reference {

inline const std::vector<TimeAreaCase> kTimeAreaCases = {
    {"Moped50",
     {{"TaBoringEdit", "40"}, {"TaSlagEdit", "39,2"}, {"TaDrijfstangEdit", "85"}, {"TaDeckEdit", "0,5"}, {"TaToerenEdit", "9000"}, {"TaUitlaat1TimingEdit", "180"}, {"TaUitlaat1BreedteEdit", "28"}, {"TaUitlaat1RadiusEdit", "3"}, {"TaSpoel1TimingEdit", "124"}, {"TaSpoel1AantalEdit", "2"}, {"TaSpoel1BreedteEdit", "12"}, {"TaSpoel1RadiusEdit", "2"}, {"TaInlaatTimingEdit", "140"}, {"TaInlaatBreedteEdit", "26"}, {"TaInlaatRadiusEdit", "3"}, {"TaZuigerlengteEdit", "36"}, {"TaCompressieruimteEdit", "4,5"}},
     {{"TaUitlaat1HoogteEdit", "22,39"}, {"TaUitlaat1PoortmapEdit", "31,02"}, {"TaSpoel1HoogteEdit", "31,08"}, {"TaSpoel1PoortmapEdit", "12,19"}, {"TaInlaatHoogteEdit", "51,42"}, {"TaInlaatPoortmapEdit", "28,30"}},
     {
      {timearea::Kind::Exhaust,
       {
        {-1, {"90,00", "270,00", "180,00", "3,333", "56416", "1,045", "0,02121"}, 56415.692687263862647},
        {0, {"90,00", "270,00", "180,00", "3,333", "56416", "1,045", "0,02121"}, 56415.692687263862647},
       },
       {{93.0, 25.612011090773883933}, {181.0, 480.73523367830143631}, {268.0, 16.758799322464901452}}},
      {timearea::Kind::Transfer,
       {
        {-1, {"118,00", "242,00", "124,00", "2,296", "16586", "0,3072", "0,006235"}, 16586.447872953994088},
        {2, {"118,00", "242,00", "124,00", "2,296", "16586", "0,3072", "0,006235"}, 16586.447872953994088},
       },
       {{121.0, 16.146116528374484197}, {181.0, 203.34343407643193803}, {240.0, 10.455578492761126458}}},
      {timearea::Kind::Intake,
       {
        {-1, {"290,00", "70,00", "140,00", "2,593", "34243", "0,6341", "0,01287"}, 34242.760365022226684},
        {5, {"290,00", "70,00", "140,00", "2,593", "34243", "0,6341", "0,01287"}, 34242.760365022226684},
       },
       {{293.0, 24.011890661120102687}, {361.0, 383.85287253891274948}, {428.0, 15.671055607534686187}}},
     },
     false, {"28,00", "0,519", "3442", "0,06374", "0,001294"}, 3442.1384116282100188,
     "49,26",
     {"11,95", "7,113"}},
    {"Race125",
     {{"TaBoringEdit", "54"}, {"TaSlagEdit", "54,5"}, {"TaDrijfstangEdit", "110"}, {"TaDeckEdit", "0,8"}, {"TaToerenEdit", "11500"}, {"TaUitlaat1HoogteEdit", "26,5"}, {"TaUitlaat1PoortmapEdit", "38"}, {"TaUitlaat1RadiusEdit", "4"}, {"TaUitlaat1VensterEdit", "30"}, {"TaUitlaat2TimingEdit", "186"}, {"TaUitlaat2AantalEdit", "2"}, {"TaUitlaat2BreedteEdit", "9"}, {"TaUitlaat2RadiusEdit", "2"}, {"TaUitlaat2VensterEdit", "18"}, {"TaSpoel1TimingEdit", "130"}, {"TaSpoel1AantalEdit", "2"}, {"TaSpoel1BreedteEdit", "17"}, {"TaSpoel1RadiusEdit", "3"}, {"TaSpoel2TimingEdit", "129,5"}, {"TaSpoel2AantalEdit", "2"}, {"TaSpoel2PoortmapEdit", "14,5"}, {"TaSpoel2RadiusEdit", "2,5"}, {"TaSpoel2VensterEdit", "12"}, {"TaSpoel3HoogteEdit", "40,2"}, {"TaSpoel3BreedteEdit", "12"}, {"TaSpoel3RadiusEdit", "4"}, {"TaCompressieruimteEdit", "11"}},
     {{"TaUitlaat1TimingEdit", "200,58"}, {"TaUitlaat1BreedteEdit", "34,94"}, {"TaUitlaat2HoogteEdit", "30,04"}, {"TaUitlaat2PoortmapEdit", "9,04"}, {"TaSpoel1HoogteEdit", "42,37"}, {"TaSpoel1PoortmapEdit", "17,29"}, {"TaSpoel2HoogteEdit", "42,47"}, {"TaSpoel2BreedteEdit", "14,33"}, {"TaSpoel3TimingEdit", "140,94"}, {"TaSpoel3PoortmapEdit", "12,10"}},
     {
      {timearea::Kind::Exhaust,
       {
        {-1, {"79,71", "280,29", "200,58", "2,907", "175957", "2,550", "0,02043"}, 175956.71478943540721},
        {0, {"79,71", "280,29", "200,58", "2,907", "129986", "1,884", "0,01509"}, 129986.21713509606953},
        {1, {"87,00", "273,00", "186,00", "2,696", "45970", "0,6662", "0,005338"}, 45970.49765433933768},
       },
       {{83.0, 50.463268289390234734}, {181.0, 1314.4542368272466535}, {278.0, 34.411534707890645148}}},
      {timearea::Kind::Transfer,
       {
        {-1, {"109,53", "250,47", "140,94", "2,043", "83040", "1,203", "0,009642"}, 83039.977027001860385},
        {2, {"115,00", "245,00", "130,00", "1,884", "36913", "0,5350", "0,004286"}, 36912.802072208508416},
        {3, {"115,25", "244,75", "129,50", "1,877", "30155", "0,4370", "0,003501"}, 30154.960321912276232},
        {4, {"109,53", "250,47", "140,94", "2,043", "15972", "0,2315", "0,001855"}, 15972.214632881075737},
       },
       {{113.0, 11.463526107535289002}, {181.0, 939.02897377056415725}, {248.0, 7.61696350290224147}}},
     },
     false, {"29,82", "0,432", "9194", "0,1332", "0,001067"}, 9193.562804236140792,
     "124,8",
     {"12,35", "6,351"}},
    {"OpensAtBottomDeadCentre",
     {{"TaBoringEdit", "40"}, {"TaSlagEdit", "39,2"}, {"TaDrijfstangEdit", "85"}, {"TaDeckEdit", "0,5"}, {"TaToerenEdit", "9000"}, {"TaUitlaat1TimingEdit", "176"}, {"TaUitlaat1BreedteEdit", "27"}, {"TaUitlaat1RadiusEdit", "2,5"}, {"TaSpoel1TimingEdit", "1"}, {"TaSpoel1AantalEdit", "2"}, {"TaSpoel1BreedteEdit", "12"}, {"TaSpoel1RadiusEdit", "2"}, {"TaSpoel2HoogteEdit", "39,7"}, {"TaSpoel2AantalEdit", "2"}, {"TaSpoel2BreedteEdit", "10"}},
     {{"TaUitlaat1HoogteEdit", "23,07"}, {"TaUitlaat1PoortmapEdit", "29,64"}, {"TaSpoel1HoogteEdit", "39,70"}, {"TaSpoel1PoortmapEdit", "12,19"}, {"TaSpoel2TimingEdit", "0,00"}, {"TaSpoel2PoortmapEdit", "10,11"}},
     {
      {timearea::Kind::Exhaust,
       {
        {-1, {"92,00", "268,00", "176,00", "3,259", "51319", "0,9504", "0,01929"}, 51319.484752938184163},
        {0, {"92,00", "268,00", "176,00", "3,259", "51319", "0,9504", "0,01929"}, 51319.484752938184163},
       },
       {{95.0, 25.040372549603534522}, {181.0, 446.21602619056913004}, {266.0, 16.427762001901720493}}},
      {timearea::Kind::Transfer,
       {
        {-1, {"179,50", "180,50", "1,00", "0,019", "0,006168", "1,142E-7", "2,319E-9"}, 0.0061682519100720834655},
        {2, {"179,50", "180,50", "1,00", "0,019", "0,006168", "1,142E-7", "2,319E-9"}, 0.0061682519100720834655},
        {3, {"180,00", "180,00", "0,00", "0,000", "0,000", "0,000", "0,000"}, 0.0},
       },
       {}},
     },
     false, {"87,50", "1,620", "25437", "0,4710", "0,009562"}, 25436.605939512557819,
     "49,26",
     {}},
    {"WindowCutShortRadiusAtLimits",
     {{"TaBoringEdit", "40"}, {"TaSlagEdit", "39,2"}, {"TaDrijfstangEdit", "85"}, {"TaDeckEdit", "0,5"}, {"TaToerenEdit", "9000"}, {"TaUitlaat1TimingEdit", "184"}, {"TaUitlaat1BreedteEdit", "26"}, {"TaUitlaat1VensterEdit", "10"}, {"TaUitlaat1RadiusEdit", "5"}, {"TaSpoel1TimingEdit", "122"}, {"TaSpoel1AantalEdit", "2"}, {"TaSpoel1BreedteEdit", "8"}, {"TaSpoel1RadiusEdit", "4"}, {"TaInlaatHoogteEdit", "58"}, {"TaInlaatBreedteEdit", "24"}, {"TaInlaatVensterEdit", "12"}, {"TaInlaatRadiusEdit", "6"}, {"TaZuigerlengteEdit", "36"}, {"TaCompressieruimteEdit", "3,8"}},
     {{"TaUitlaat1HoogteEdit", "21,70"}, {"TaUitlaat1PoortmapEdit", "28,30"}, {"TaSpoel1HoogteEdit", "31,35"}, {"TaSpoel1PoortmapEdit", "8,05"}, {"TaInlaatTimingEdit", "177,72"}, {"TaInlaatPoortmapEdit", "25,74"}},
     {
      {timearea::Kind::Exhaust,
       {
        {-1, {"88,00", "272,00", "184,00", "3,407", "36545", "0,6768", "0,01374"}, 36545.181715075831807},
        {0, {"88,00", "272,00", "184,00", "3,407", "36545", "0,6768", "0,01374"}, 36545.181715075831807},
       },
       {{91.0, 20.709388733330451893}, {181.0, 238.53981633974483096}, {270.0, 13.339815702165863188}}},
      {timearea::Kind::Transfer,
       {
        {-1, {"119,00", "241,00", "122,00", "2,259", "9230", "0,1709", "0,003470"}, 9229.7550702494733863},
        {2, {"119,00", "241,00", "122,00", "2,259", "9230", "0,1709", "0,003470"}, 9229.7550702494733863},
       },
       {{122.0, 5.0278933941437363254}, {181.0, 119.84726754092739887}, {239.0, 2.7943689665116129127}}},
      {timearea::Kind::Intake,
       {
        {-1, {"271,14", "88,86", "177,72", "3,291", "36804", "0,6816", "0,01384"}, 36804.219277487794563},
        {5, {"271,14", "88,86", "177,72", "3,291", "36804", "0,6816", "0,01384"}, 36804.219277487794563},
       },
       {{275.0, 22.906855088723188664}, {361.0, 257.09733552923255658}, {446.0, 16.276263883993388428}}},
     },
     false, {"31,00", "0,574", "3726", "0,06900", "0,001401"}, 3725.9645152768360383,
     "49,26",
     {"13,96", "8,012"}},
    {"SquareWindowsBothFilled",
     {{"TaBoringEdit", "40"}, {"TaSlagEdit", "39,2"}, {"TaDrijfstangEdit", "85"}, {"TaDeckEdit", "0,5"}, {"TaToerenEdit", "9000"}, {"TaUitlaat1TimingEdit", "170"}, {"TaUitlaat1HoogteEdit", "24"}, {"TaUitlaat1Gegeven", "hoogte"}, {"TaUitlaat1BreedteEdit", "25"}, {"TaUitlaat1PoortmapEdit", "27"}, {"TaUitlaat1BreedteGegeven", "poortmap"}, {"TaSpoel1TimingEdit", "120"}, {"TaSpoel1HoogteEdit", "30"}, {"TaSpoel1AantalEdit", "3"}, {"TaSpoel1BreedteEdit", "10"}, {"TaSpoel1PoortmapEdit", "9"}, {"TaInlaatTimingEdit", "130"}, {"TaInlaatBreedteEdit", "22"}, {"TaInlaatVensterEdit", "15"}, {"TaZuigerlengteEdit", "34"}},
     {{"TaUitlaat1TimingEdit", "170,49"}, {"TaUitlaat1BreedteEdit", "25,00"}, {"TaSpoel1HoogteEdit", "31,61"}, {"TaSpoel1PoortmapEdit", "10,11"}, {"TaInlaatHoogteEdit", "47,69"}, {"TaInlaatPoortmapEdit", "23,29"}},
     {
      {timearea::Kind::Exhaust,
       {
        {-1, {"94,76", "265,24", "170,49", "3,157", "43920", "0,8133", "0,01651"}, 43919.605466819249535},
        {0, {"94,76", "265,24", "170,49", "3,157", "43920", "0,8133", "0,01651"}, 43919.605466819249535},
       },
       {{98.0, 26.831900687185408257}, {181.0, 392.37810238036141462}, {263.0, 18.61653563915545717}}},
      {timearea::Kind::Transfer,
       {
        {-1, {"120,00", "240,00", "120,00", "2,222", "19310", "0,3576", "0,007259"}, 19310.495136105369445},
        {2, {"120,00", "240,00", "120,00", "2,222", "19310", "0,3576", "0,007259"}, 19310.495136105369445},
       },
       {{123.0, 23.02355056907812535}, {181.0, 242.56912265659460663}, {238.0, 15.461494045045456898}}},
      {timearea::Kind::Intake,
       {
        {-1, {"295,00", "65,00", "130,00", "2,407", "24304", "0,4501", "0,009137"}, 24303.867608833196109},
        {5, {"295,00", "65,00", "130,00", "2,407", "24304", "0,4501", "0,009137"}, 24303.867608833196109},
       },
       {{298.0, 22.326777405489794513}, {361.0, 290.17751245490939248}, {423.0, 14.925262301121076016}}},
     },
     false, {"25,24", "0,467", "2499", "0,04628", "0,0009394"}, 2498.8623699587720553,
     "49,26",
     {}},
    {"TransfersFirst",
     {{"TaBoringEdit", "40"}, {"TaSlagEdit", "39,2"}, {"TaDrijfstangEdit", "85"}, {"TaDeckEdit", "0,5"}, {"TaToerenEdit", "9000"}, {"TaUitlaat1TimingEdit", "150"}, {"TaUitlaat1BreedteEdit", "24"}, {"TaUitlaat1RadiusEdit", "3"}, {"TaSpoel1TimingEdit", "160"}, {"TaSpoel1AantalEdit", "2"}, {"TaSpoel1BreedteEdit", "12"}, {"TaSpoel1RadiusEdit", "2"}},
     {{"TaUitlaat1HoogteEdit", "27,31"}, {"TaUitlaat1PoortmapEdit", "25,74"}, {"TaSpoel1HoogteEdit", "25,72"}, {"TaSpoel1PoortmapEdit", "12,19"}},
     {
      {timearea::Kind::Exhaust,
       {
        {-1, {"105,00", "255,00", "150,00", "2,778", "28875", "0,5347", "0,01086"}, 28874.954928977242391},
        {0, {"105,00", "255,00", "150,00", "2,778", "28875", "0,5347", "0,01086"}, 28874.954928977242391},
       },
       {{108.0, 19.257218416453273705}, {181.0, 293.48858367787845306}, {253.0, 12.590927426574065633}}},
      {timearea::Kind::Transfer,
       {
        {-1, {"100,00", "260,00", "160,00", "2,963", "34791", "0,6443", "0,01308"}, 34791.079695811158223},
        {2, {"100,00", "260,00", "160,00", "2,963", "34791", "0,6443", "0,01308"}, 34791.079695811158223},
       },
       {{103.0, 19.954846878348153422}, {181.0, 331.93198562018850207}, {258.0, 12.862595450787454182}}},
     },
     true, {}, 0,
     "49,26",
     {}},
};

} // namespace tolvana::reference

