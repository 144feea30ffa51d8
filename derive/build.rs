// Builds the C++ engine with CMake and links it, with the C++ standard
// library, statically into the proc-macro: the compiler loads the macro as
// a shared object, which then needs nothing from the machine but libc and
// the unwinder that Rust links anyway.

use std::env;
use std::path::{Path, PathBuf};
use std::process::Command;

fn run(cmd: &mut Command) {
    let shown = format!("{:?}", cmd);
    let status = cmd
        .status()
        .unwrap_or_else(|e| panic!("cannot run {}: {}", shown, e));
    if !status.success() {
        panic!("{} failed with {}", shown, status);
    }
}

fn has_ninja() -> bool {
    Command::new("ninja")
        .arg("--version")
        .output()
        .map(|o| o.status.success())
        .unwrap_or(false)
}

fn cxx_compiler() -> String {
    env::var("CXX").unwrap_or_else(|_| "g++".to_string())
}

// The static C++ standard library the compiler driver would link.
fn static_libstdcxx() -> PathBuf {
    let out = Command::new(cxx_compiler())
        .arg("-print-file-name=libstdc++.a")
        .output()
        .expect("cannot ask the C++ compiler for libstdc++.a");
    let path = PathBuf::from(String::from_utf8_lossy(&out.stdout).trim().to_string());
    if !path.is_absolute() || !path.exists() {
        panic!(
            "the C++ compiler has no static libstdc++.a (got {:?}); install its development package",
            path
        );
    }
    path
}

fn main() {
    let manifest_dir = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let root = manifest_dir
        .parent()
        .expect("derive/ lives inside the project")
        .to_path_buf();
    let out_dir = PathBuf::from(env::var("OUT_DIR").unwrap());
    let build_dir = out_dir.join("engine");

    for watched in ["CMakeLists.txt", "engine"] {
        println!("cargo:rerun-if-changed={}", root.join(watched).display());
    }
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-env-changed=CXX");

    let mut configure = Command::new("cmake");
    configure
        .arg("-S")
        .arg(&root)
        .arg("-B")
        .arg(&build_dir)
        .arg("-DTARVO_BRIDGE=ON")
        .arg("-DCMAKE_BUILD_TYPE=Release");
    if has_ninja() {
        configure.arg("-G").arg("Ninja");
    }
    run(&mut configure);

    let jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|j| j.parse::<usize>().ok())
        .unwrap_or(4)
        .min(8);
    run(Command::new("cmake")
        .arg("--build")
        .arg(&build_dir)
        .arg("--target")
        .arg("tarvo_engine")
        .arg("--parallel")
        .arg(jobs.to_string()));

    // Under a name of our own, so that the linker takes this archive and
    // not a shared libstdc++ that happens to sit in a search path.
    let stdcxx = static_libstdcxx();
    let stdcxx_copy = out_dir.join("libtarvo_stdcxx.a");
    copy_if_changed(&stdcxx, &stdcxx_copy);

    println!("cargo:rustc-link-search=native={}", build_dir.display());
    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=tarvo_engine");
    println!("cargo:rustc-link-lib=static=tarvo_stdcxx");
    // Keep the archives' symbols out of the shared object's dynamic table.
    println!("cargo:rustc-link-arg=-Wl,--exclude-libs,ALL");
}

fn copy_if_changed(from: &Path, to: &Path) {
    let same = match (std::fs::metadata(from), std::fs::metadata(to)) {
        (Ok(a), Ok(b)) => a.len() == b.len() && a.modified().ok() <= b.modified().ok(),
        _ => false,
    };
    if !same {
        std::fs::copy(from, to).unwrap_or_else(|e| panic!("cannot copy {:?}: {}", from, e));
    }
}
