#pragma once
#include <array>
#include <string>
#include <string_view>

#include "runtime/ScreenNeeds.h"
#include "runtime/Stage.h"

namespace host {

// The object of the start screen: the only screen that lives for the whole run. It owns the
// three loader slots and is the one place where screens are loaded and unloaded. Screens reach
// it as the parent of their slot, write a navigation value and call one load operation.
class Host : public rt::ClipCode {
public:
    static constexpr const char* kClass = "start";
    // The elements the start screen's file places on its single frame.
    static constexpr const char* kLoaderMc = "loaderMc";
    static constexpr const char* kLogo = "logo";
    static constexpr const char* kJiaobiao = "jiaobiao";
    static constexpr const char* kNormal = "_normal";
    static constexpr const char* kFull = "_full";
    static constexpr const char* kExit = "_exit";
    static rt::ScreenNeeds needs();

    explicit Host(rt::Clip& self);

    // Navigation values: start at 0, keep the value last written, read only while a path is built.
    int lessionNum = 0;    // lesson 1..30
    int neirongIndex = 0;  // lesson part 1..5
    int shuxieIndex = 0;   // writing page 1..3
    int youxiID = 0;       // activity page 1..8
    int ldIndex = 0;       // slot (1 or 2) the last free-slot search chose; 0 before the first
    // The lesson list holds the lesson number as text; the Host keeps its numeric value.
    void setLessionNum(std::string_view text);

    // Load operations: each returns once the load has started.
    void menuLoader();
    void ldF();
    void caidanLoader();
    void neirongLoader();
    void shuxieLoader();
    void shuxie_first();
    void qinziLoader();

    // What the Host runs itself.
    void faceloadFun();
    void errorF();
    void ld_complete();
    void ld1_complete();
    void ld2_complete();
    void scaleF();
    void fullF();
    void exitF();

    rt::SlotPtr slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }  // 0: ld, 1: ld1, 2: ld2
    bool armed(int index) const { return armed_[static_cast<std::size_t>(index)]; }

    // The Host above a screen, found through the screen's slot; null when the screen is not in one.
    static Host* of(rt::Element& screen);

private:
    void startUp();
    int freeSlot();
    void load(int index, std::string path);
    void completed(int firstToUnload, int secondToUnload);
    void showIndicator(bool on);
    std::string lessonPath(std::string_view screen) const;
    rt::Stage* stage() const { return self_.stage(); }

    rt::Clip& self_;
    bool started_ = false;
    std::array<rt::SlotPtr, 3> slots_;
    std::array<bool, 3> armed_{};
    std::array<bool, 3> fallbackLoad_{};  // the slot's current load was started by errorF
    // The requests: the top slot's two fixed ones, and one per free slot whose path is set anew.
    std::string url = "face";
    std::string menu_url = "menu";
    std::string url1, url2;
    rt::ElementPtr loaderMc, logo, jiaobiao;
};

}  // namespace host
