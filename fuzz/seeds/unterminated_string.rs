struct S {
    a: "open,
}
