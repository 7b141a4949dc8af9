// What znakomer.exe carries besides its code: the manifest that asks for
// version 6 of the common controls, the icon, and the version information.

#include "platform/win32/Win32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The program, built beside this test.
class ProgramResources : public ::testing::Test {
protected:
    // Builds the program's path from this test's own path, so the program must sit in the same
    // directory as the test.
    void SetUp() override {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring path = self;
        // If the path has no separator, find_last_of gives npos and npos + 1 wraps to 0, so the
        // path becomes the bare name "znakomer.exe".
        path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"znakomer.exe";
        // Loading as a data file and image resource maps the file only for its resources, so none
        // of the program's code runs in the test process.
        program = LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        // If the assertion fails, SetUp stops here and program stays null, which TearDown checks
        // before freeing.
        ASSERT_NE(program, nullptr) << "znakomer.exe beside the test";
    }
    void TearDown() override {
        if (program)
            FreeLibrary(program);
    }

    // Returns the resource's bytes, or an empty string when the program has no such resource;
    // callers assert it is not empty. FindResourceW takes the name before the type.
    std::string Resource(LPCWSTR type, LPCWSTR name) const {
        HRSRC found = FindResourceW(program, name, type);
        if (!found)
            return {};
        // The locked pointer points into the loaded image and is valid only while program stays
        // loaded, so the bytes are copied out at once.
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
        return std::string(bytes, SizeofResource(program, found));
    }

    HMODULE program = nullptr;
};

} // namespace

TEST_F(ProgramResources, ManifestAsksForCommonControlsSix) {
    const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

TEST_F(ProgramResources, IconComesInTheSizesWindowsShows) {
    HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        HANDLE icon = LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        // GetIconInfo makes bitmaps that the caller owns, which is why both are deleted below,
        // together with the icon.
        ASSERT_TRUE(GetIconInfo(static_cast<HICON>(icon), &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, size);
        EXPECT_EQ(colour.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(static_cast<HICON>(icon));
    }
}

TEST_F(ProgramResources, VersionInformationNamesTheProgram) {
    const std::string block = Resource(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO));
    ASSERT_FALSE(block.empty());
    // VerQueryValue wants a copy it may write into.
    std::string copy = block;
    wchar_t* name = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\StringFileInfo\\041904B0\\ProductName",
                               reinterpret_cast<void**>(&name), &length));
    EXPECT_EQ(std::wstring(name), L"Знакомер");
    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // 0xFEEF04BD is the signature that every VS_FIXEDFILEINFO block starts with, so it shows the
    // root query found a real fixed block.
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}
