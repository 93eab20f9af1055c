// Writes the demonstration data of both programs: a family tree with its notes and photographs
// for kantelvo and a year of household accounts with their notes for saldoma. The output is the
// same bytes on every run, so the files kept in the repository can be checked against a fresh
// run.
//
// usage: ks_demo_data FOLDER   (writes FOLDER/kantelvo/SUKU.*, the pictures beside it, and
//                               FOLDER/saldoma/KOTI.*)
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "demo_pictures.h"
#include "family.h"
#include "household.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ks_demo_data FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string familyFolder = (folder / "kantelvo").string();
    const std::string householdFolder = (folder / "saldoma").string();
    for (const std::string& each : {familyFolder, householdFolder}) {
        std::error_code error;
        std::filesystem::create_directories(each, error);
        if (error) {
            std::cerr << "ks_demo_data: cannot create " << each << ": " << error.message() << "\n";
            return 1;
        }
    }
    if (!demo::writeFamily(familyFolder)) return 1;
    if (!demo::writeDemoPictures(familyFolder)) return 1;
    if (!demo::writeHousehold(householdFolder)) return 1;
    return 0;
}
