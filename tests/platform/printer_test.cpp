/*
 * Sends lines to a PrinterPort and reads back what reached the sink. A plain path gets every line
 * as it is written, while a sink starting with | is a command that gets its text when endJob() is
 * called. The name "none" means no printer at all.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace platform {
namespace {

// A file that does not exist reads as an empty string, which the check before the first endJob()
// relies on.
std::string readAll(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(PrinterPort, AFileSinkGetsTheLinesAppendedAsUtf8) {
    std::string path = ::testing::TempDir() + "printer-file.txt";
    // The sink appends, so lines left from an earlier run would spoil the comparison.
    std::remove(path.c_str());
    PrinterPort printer;
    printer.setSink(path);
    EXPECT_TRUE(printer.ready());
    EXPECT_TRUE(printer.writeLine("H\x84n"));  // CP437 ä
    EXPECT_TRUE(printer.writeLine(""));
    EXPECT_EQ(readAll(path), "Hän\n\n");
}

TEST(PrinterPort, WithoutASinkThePortIsNeverReady) {
    PrinterPort printer;
    printer.setSink("none");
    EXPECT_FALSE(printer.ready());
    EXPECT_FALSE(printer.writeLine("x"));
}

TEST(PrinterPort, ACommandGetsEachJobWhole) {
    std::string path = ::testing::TempDir() + "printer-job.txt";
    std::remove(path.c_str());
    PrinterPort printer;
    // Appending with >> keeps the first job's text when the command runs again for the second.
    printer.setSink("|cat >> " + path);
    printer.writeLine("one");
    printer.writeLine("two");
    EXPECT_EQ(readAll(path), "");  // handed over only when the job ends
    EXPECT_TRUE(printer.endJob());
    printer.writeLine("three");
    EXPECT_TRUE(printer.endJob());
    EXPECT_EQ(readAll(path), "one\ntwo\nthree\n");
}

TEST(PrinterPort, AJobOfEmptyLinesIsNotHandedOver) {
    std::string path = ::testing::TempDir() + "printer-blank.txt";
    std::remove(path.c_str());
    PrinterPort printer;
    printer.setSink("|cat >> " + path);
    printer.writeLine("");
    // Succeeds although nothing is sent, and the blank line does not turn up in the next job
    // either.
    EXPECT_TRUE(printer.endJob());
    printer.writeLine("text");
    EXPECT_TRUE(printer.endJob());
    EXPECT_EQ(readAll(path), "text\n");
}

TEST(PrinterPort, AnUnwritableFileIsNotAccepted) {
    PrinterPort printer;
    printer.setSink("/nonexistent-directory/printer.txt");
    // The bad path shows up as a refused line.
    EXPECT_FALSE(printer.writeLine("x"));
}

}  // namespace
}  // namespace platform
