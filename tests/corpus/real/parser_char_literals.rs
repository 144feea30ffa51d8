pub enum Escape {
    Newline = '\n' as isize,
    Tab = '\t' as isize,
    Quote = '\'' as isize,
    Backslash = '\\' as isize,
    Nul = '\0' as isize,
    Hex = '\x7f' as isize,
    Smile = '\u{1F600}' as isize,
    Cjk = '中' as isize,
}
