#[derive(Archive, Deserialize, Serialize, Debug, PartialEq)]
#[archive(compare(PartialEq), check_bytes)]
#[archive_attr(derive(Debug))]
pub struct Test {
    int: u8,
    string: String,
    #[with(rkyv::with::Skip)]
    cache: Option<Vec<u8>>,
    option: Option<Vec<i32>>,
}
