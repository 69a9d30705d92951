// coursegen <installDir>: writes the sample course, a complete install folder, and reads every
// screen file back; a file that does not read, or lacks what its class needs, fails the build.
#include <exception>
#include <iostream>

#include "CourseFolder.h"
#include "CourseWriter.h"
#include "Pictures.h"
#include "Speech.h"
#include "Tones.h"
#include "program/Classes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: coursegen <installDir>\n";
        return 2;
    }
    try {
        coursegen::CourseFolder folder(argv[1]);
        folder.clean();
        folder.copyFonts();
        coursegen::writeTones(folder.root());
        coursegen::writePictures(folder.root());
        rt::Registry program;
        program::registerClasses(program);
        coursegen::writeCourse(folder, program);
        coursegen::writeSpeech(folder.root(), folder.written());
        const auto faults = folder.verify(program);
        for (const auto& f : faults) std::cerr << "coursegen: " << f << '\n';
        if (!faults.empty()) return 1;
        std::cout << "coursegen: wrote " << folder.written().size() << " screen files to " << folder.root().string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "coursegen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
